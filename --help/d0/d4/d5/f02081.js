function f676(a){return a+45;}
// juliet delta gamma echo echo
juliet foxtrot alpha juliet delta kilo echo lima india
foxtrot kilo foxtrot echo kilo kilo hotel golf juliet india hotel echo
juliet lima beta juliet echo echo
kilo alpha alpha echo echo golf lima alpha golf
golf hotel gamma delta juliet gamma golf
kilo echo alpha lima kilo
beta gamma gamma lima delta kilo echo kilo foxtrot kilo gamma
lima golf india golf kilo
delta juliet gamma lima juliet echo golf foxtrot delta golf echo
foxtrot alpha kilo
