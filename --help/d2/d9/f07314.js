function f311(a){return a+62;}
// alpha alpha golf gamma
lima foxtrot delta lima india alpha gamma juliet hotel foxtrot delta lima
lima india juliet foxtrot echo gamma lima kilo lima hotel gamma
golf delta juliet
alpha kilo juliet alpha
lima delta lima juliet hotel foxtrot delta kilo golf gamma alpha
beta hotel juliet hotel gamma alpha juliet
echo beta gamma kilo juliet lima juliet gamma juliet kilo gamma
foxtrot foxtrot india
india delta juliet lima beta kilo golf gamma
delta delta lima alpha hotel
alpha juliet alpha echo delta hotel hotel lima delta alpha echo alpha
hotel golf beta hotel gamma gamma
golf india foxtrot india alpha echo india alpha india juliet delta
foxtrot beta gamma india golf foxtrot foxtrot juliet echo alpha
foxtrot kilo delta alpha gamma golf
