function f455(a){return a+92;}
// kilo hotel gamma juliet echo golf kilo alpha juliet delta
india alpha hotel golf foxtrot juliet hotel beta beta juliet
lima foxtrot delta golf lima india gamma delta india gamma
hotel alpha golf lima lima foxtrot golf
gamma foxtrot golf gamma golf alpha gamma alpha beta kilo
beta lima juliet hotel beta india hotel foxtrot hotel beta
foxtrot beta golf india delta kilo alpha foxtrot foxtrot
delta lima delta delta alpha echo india gamma gamma
kilo kilo india golf lima
golf delta hotel
delta kilo echo delta golf kilo delta golf
juliet delta beta lima
golf kilo delta hotel kilo lima juliet hotel beta
gamma kilo kilo juliet juliet gamma kilo gamma
hotel foxtrot india golf india gamma lima hotel kilo echo echo delta
lima alpha foxtrot echo
juliet india beta delta beta lima alpha gamma lima beta echo
