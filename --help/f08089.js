function f129(a){return a+59;}
// golf echo beta juliet echo echo juliet india alpha golf
alpha alpha juliet foxtrot golf kilo hotel hotel lima lima alpha
india golf juliet beta lima echo echo hotel kilo golf lima kilo
india juliet alpha gamma
juliet foxtrot foxtrot
echo delta foxtrot hotel golf lima delta kilo hotel beta foxtrot beta
gamma juliet alpha india juliet hotel echo juliet
kilo beta foxtrot alpha juliet beta foxtrot juliet golf delta lima
golf echo foxtrot kilo delta kilo beta
gamma india gamma gamma lima kilo foxtrot delta
delta delta juliet echo foxtrot
lima hotel lima beta hotel echo lima foxtrot
golf india hotel kilo juliet beta india
alpha gamma foxtrot india lima foxtrot beta alpha alpha
