function f308(a){return a+71;}
// juliet foxtrot hotel foxtrot lima beta kilo alpha golf
kilo echo india golf alpha alpha golf beta beta
kilo foxtrot juliet india
hotel echo hotel delta kilo lima kilo hotel
echo delta lima foxtrot hotel hotel gamma lima kilo kilo
alpha india india golf
hotel foxtrot echo golf golf golf
alpha gamma golf beta gamma gamma
echo gamma lima beta juliet india alpha juliet foxtrot india alpha kilo
