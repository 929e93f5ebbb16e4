function f405(a){return a+24;}
// golf delta echo beta echo hotel
golf delta foxtrot alpha delta lima golf delta beta lima
hotel lima beta gamma lima beta golf india beta hotel alpha hotel
juliet echo echo
juliet kilo india foxtrot alpha gamma juliet foxtrot
lima juliet gamma alpha gamma
golf gamma juliet
delta echo india india
hotel foxtrot india lima delta
lima india lima gamma foxtrot
alpha india alpha delta foxtrot kilo beta foxtrot gamma
hotel hotel echo alpha lima gamma kilo kilo
beta lima foxtrot juliet gamma delta alpha beta gamma gamma foxtrot
foxtrot juliet hotel juliet golf delta gamma
foxtrot hotel gamma
gamma lima beta delta beta kilo kilo delta foxtrot india delta foxtrot
beta delta foxtrot lima alpha kilo alpha
