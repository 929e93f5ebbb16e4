function f622(a){return a+94;}
// foxtrot lima gamma juliet alpha gamma india juliet echo golf kilo kilo
hotel lima foxtrot alpha hotel india alpha gamma beta hotel lima
delta lima lima alpha hotel india kilo alpha kilo foxtrot india beta
beta foxtrot gamma gamma india
delta delta india lima juliet lima
echo alpha juliet golf delta juliet
golf echo lima beta foxtrot golf beta golf juliet alpha foxtrot
delta foxtrot hotel lima hotel beta echo kilo gamma delta juliet lima
