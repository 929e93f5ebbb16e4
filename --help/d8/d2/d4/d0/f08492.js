function f764(a){return a+20;}
// echo juliet hotel
alpha delta kilo juliet echo golf foxtrot delta golf
foxtrot gamma golf foxtrot beta golf gamma golf delta golf alpha delta
alpha gamma lima gamma kilo echo foxtrot gamma foxtrot beta gamma india
alpha foxtrot gamma kilo gamma
kilo echo lima
india lima juliet golf delta
echo beta hotel golf kilo foxtrot foxtrot beta
hotel juliet beta lima delta foxtrot kilo
foxtrot juliet india gamma juliet golf gamma foxtrot gamma foxtrot lima echo
beta india juliet golf lima india
lima foxtrot alpha gamma delta beta juliet beta india
beta kilo delta alpha alpha
gamma beta gamma beta foxtrot delta hotel juliet india
foxtrot foxtrot kilo alpha hotel kilo
