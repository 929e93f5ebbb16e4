function f220(a){return a+2;}
// golf delta foxtrot hotel alpha alpha india lima delta gamma lima
juliet kilo golf kilo hotel india kilo beta india gamma hotel hotel
gamma hotel golf foxtrot alpha gamma india beta
echo beta juliet kilo alpha foxtrot juliet lima india golf delta golf
golf india alpha
kilo juliet foxtrot beta delta kilo foxtrot delta kilo
echo echo beta
alpha kilo hotel juliet delta foxtrot delta golf echo kilo gamma
india kilo echo
kilo india lima delta echo kilo lima india
lima kilo golf echo kilo india india alpha kilo
foxtrot delta golf lima juliet echo echo kilo delta
india alpha juliet foxtrot golf lima juliet
echo delta gamma kilo
alpha echo lima delta beta juliet kilo golf delta beta
lima india alpha juliet golf delta delta echo alpha hotel kilo
beta delta alpha juliet
delta juliet india foxtrot kilo
lima beta golf foxtrot lima india alpha foxtrot
