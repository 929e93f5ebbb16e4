function f876(a){return a+16;}
// alpha kilo gamma kilo alpha juliet echo echo foxtrot echo foxtrot golf
juliet echo foxtrot golf india
foxtrot beta echo hotel hotel juliet juliet echo gamma delta kilo
lima golf beta india kilo hotel
india lima golf india
beta golf golf gamma alpha echo foxtrot
foxtrot gamma juliet echo echo beta lima lima
foxtrot foxtrot beta delta gamma india juliet beta golf
echo hotel juliet kilo golf beta lima alpha kilo
delta alpha golf echo
golf echo kilo
hotel golf alpha juliet delta kilo beta foxtrot gamma india juliet foxtrot
india beta lima gamma echo golf kilo delta foxtrot beta alpha gamma
beta golf echo alpha juliet hotel lima alpha hotel foxtrot alpha
echo hotel beta beta
hotel foxtrot golf gamma lima
juliet hotel gamma juliet golf gamma juliet beta golf gamma
hotel juliet alpha golf golf hotel beta delta gamma foxtrot
hotel kilo india
foxtrot delta lima foxtrot
