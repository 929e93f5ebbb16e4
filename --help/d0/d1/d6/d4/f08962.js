function f851(a){return a+35;}
// juliet alpha alpha
lima gamma alpha alpha kilo juliet foxtrot hotel golf golf golf
hotel golf lima foxtrot india golf kilo golf foxtrot hotel foxtrot
india juliet foxtrot alpha
echo lima lima kilo beta lima beta lima india delta
delta kilo foxtrot foxtrot foxtrot golf foxtrot gamma hotel golf
india gamma kilo foxtrot delta gamma echo lima kilo foxtrot india
golf beta hotel lima echo foxtrot alpha
gamma kilo foxtrot
alpha echo gamma
delta echo golf hotel kilo golf lima hotel kilo lima
kilo alpha india alpha lima gamma delta beta india kilo india
kilo delta golf
kilo alpha gamma juliet alpha
juliet gamma lima alpha gamma lima india beta foxtrot delta
lima beta beta delta
beta alpha lima delta gamma golf
hotel alpha alpha kilo india gamma
echo juliet hotel lima delta foxtrot kilo kilo foxtrot
