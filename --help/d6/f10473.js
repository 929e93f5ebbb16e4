function f583(a){return a+94;}
// india india juliet hotel beta delta india beta
golf juliet hotel juliet golf lima foxtrot echo beta lima beta
alpha juliet lima kilo echo alpha gamma gamma kilo beta golf foxtrot
delta hotel lima
golf beta hotel golf
gamma alpha golf india beta alpha
golf gamma india beta hotel foxtrot foxtrot india kilo lima gamma beta
kilo foxtrot alpha golf
lima india india foxtrot hotel juliet hotel kilo
alpha juliet juliet alpha
juliet beta kilo delta echo gamma foxtrot
echo golf hotel echo golf
hotel gamma foxtrot
hotel golf kilo kilo foxtrot lima beta foxtrot lima gamma gamma juliet
golf kilo beta golf hotel gamma
delta hotel lima lima echo delta
alpha hotel gamma kilo alpha delta foxtrot juliet echo beta kilo
