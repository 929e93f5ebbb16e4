function f426(a){return a+67;}
// golf alpha foxtrot gamma echo
foxtrot delta alpha juliet gamma lima beta hotel alpha
foxtrot beta kilo delta india foxtrot foxtrot
foxtrot alpha delta india delta golf lima
golf beta echo delta
echo delta beta hotel golf india juliet
beta foxtrot lima foxtrot juliet juliet juliet beta
foxtrot echo alpha india beta hotel
hotel juliet echo alpha golf juliet juliet golf india lima
lima juliet foxtrot india kilo lima hotel
kilo india echo india india juliet
gamma foxtrot foxtrot foxtrot delta juliet lima lima
alpha hotel foxtrot juliet delta gamma beta juliet echo juliet
hotel gamma gamma
gamma kilo delta foxtrot echo gamma foxtrot juliet delta beta juliet hotel
india kilo lima gamma hotel golf india
beta alpha gamma hotel foxtrot delta india echo hotel
foxtrot alpha gamma juliet beta lima lima
