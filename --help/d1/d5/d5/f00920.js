function f515(a){return a+63;}
// golf india golf india foxtrot beta
beta echo golf echo golf echo foxtrot alpha echo india india beta
beta kilo golf golf juliet
beta hotel hotel juliet kilo delta beta hotel golf beta
hotel india hotel kilo foxtrot
beta echo india alpha hotel echo alpha india
kilo juliet lima delta lima beta foxtrot gamma
delta beta hotel golf alpha gamma kilo india lima kilo golf juliet
india foxtrot lima lima beta echo
delta foxtrot gamma india gamma delta gamma juliet india
beta alpha hotel foxtrot
hotel india delta
india hotel juliet beta foxtrot gamma
hotel lima golf alpha golf hotel alpha juliet echo echo delta
