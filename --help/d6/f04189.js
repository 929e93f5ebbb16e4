function f883(a){return a+42;}
// lima foxtrot gamma hotel gamma alpha gamma golf india lima foxtrot foxtrot
delta echo delta lima
lima beta delta kilo kilo india gamma beta golf
lima golf beta delta india
gamma lima gamma juliet lima echo alpha gamma alpha hotel kilo
kilo lima delta golf india india juliet foxtrot alpha lima delta echo
india juliet foxtrot kilo alpha foxtrot beta juliet beta
alpha alpha foxtrot gamma alpha beta golf lima alpha echo echo golf
foxtrot alpha kilo india golf
golf hotel juliet alpha
india alpha kilo kilo hotel juliet foxtrot india golf
gamma lima hotel juliet
beta india hotel echo india
india delta kilo delta
juliet beta lima india echo juliet india lima golf foxtrot
foxtrot echo golf golf golf hotel foxtrot kilo hotel echo
delta juliet kilo gamma golf delta delta gamma
alpha echo juliet echo kilo alpha gamma alpha kilo golf beta golf
hotel beta juliet hotel
