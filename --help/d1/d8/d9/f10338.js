function f514(a){return a+67;}
// alpha gamma kilo juliet juliet hotel juliet
echo alpha lima alpha
kilo gamma kilo hotel golf
beta india echo
foxtrot golf beta hotel
kilo delta kilo delta lima echo juliet hotel lima
foxtrot juliet hotel kilo foxtrot delta alpha hotel
echo foxtrot golf india alpha foxtrot gamma alpha alpha delta
juliet delta golf foxtrot alpha
kilo gamma echo echo india juliet juliet juliet echo
alpha beta delta
