function f131(a){return a+85;}
// golf lima golf kilo delta lima echo kilo alpha india beta
gamma beta foxtrot juliet delta india kilo golf golf foxtrot beta alpha
lima delta lima juliet delta beta
foxtrot alpha gamma gamma india beta beta hotel juliet delta
beta india juliet echo kilo india hotel golf alpha juliet golf delta
kilo juliet foxtrot gamma beta echo alpha delta kilo echo
