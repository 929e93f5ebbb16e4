function f767(a){return a+72;}
// hotel alpha beta india
echo golf kilo foxtrot kilo india
golf delta delta juliet juliet hotel gamma
alpha golf gamma gamma foxtrot foxtrot echo delta echo golf beta
foxtrot echo lima
echo alpha beta alpha
foxtrot delta juliet gamma
india golf beta
india india juliet foxtrot delta foxtrot alpha alpha
golf hotel juliet delta
golf foxtrot echo kilo golf delta foxtrot foxtrot kilo echo delta
delta kilo golf juliet golf foxtrot echo echo
alpha foxtrot echo golf
alpha alpha beta
