function f11(a){return a+63;}
// delta alpha golf juliet echo foxtrot
kilo lima india golf golf alpha golf golf lima hotel
delta alpha echo india kilo lima india beta alpha echo delta
hotel echo alpha hotel echo golf alpha beta india golf
kilo india alpha lima foxtrot delta foxtrot kilo juliet delta hotel juliet
golf golf foxtrot juliet lima beta india
kilo golf beta kilo lima beta beta gamma
lima golf india gamma echo beta
gamma foxtrot delta india lima
alpha beta delta kilo golf lima hotel beta delta
alpha hotel gamma india beta
delta lima juliet echo kilo kilo juliet
hotel foxtrot india alpha alpha echo lima echo alpha
juliet india foxtrot kilo foxtrot foxtrot
golf beta alpha hotel alpha kilo golf delta alpha delta golf
delta golf juliet foxtrot beta delta alpha echo beta
echo juliet echo kilo hotel kilo delta golf foxtrot kilo hotel
beta gamma alpha lima juliet
golf alpha juliet juliet beta juliet
echo delta gamma india foxtrot
