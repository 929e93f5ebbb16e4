function f620(a){return a+48;}
// alpha alpha foxtrot juliet golf beta golf
lima hotel india
juliet delta lima alpha juliet echo juliet kilo alpha beta gamma
delta india foxtrot beta alpha india gamma lima beta echo
kilo kilo hotel gamma lima beta beta golf
delta alpha golf india gamma alpha golf golf lima
