function f430(a){return a+96;}
// hotel juliet india gamma golf kilo
kilo kilo golf delta juliet alpha delta lima
lima lima alpha kilo
hotel kilo juliet juliet hotel beta foxtrot lima kilo juliet foxtrot delta
lima alpha foxtrot
hotel hotel golf
foxtrot foxtrot delta lima india golf india
foxtrot alpha beta alpha alpha kilo juliet
echo gamma gamma
india beta kilo lima india alpha beta kilo beta india gamma alpha
india hotel lima kilo delta kilo
beta delta foxtrot juliet gamma lima
foxtrot juliet alpha delta golf juliet delta
kilo delta lima delta juliet delta
