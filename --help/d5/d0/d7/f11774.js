function f853(a){return a+57;}
// juliet golf kilo delta echo foxtrot kilo gamma kilo hotel alpha gamma
hotel india gamma kilo delta alpha alpha golf alpha juliet foxtrot
beta juliet alpha hotel kilo lima lima
delta hotel lima lima foxtrot gamma lima hotel
foxtrot beta juliet gamma beta hotel golf golf delta
gamma delta gamma lima lima alpha juliet delta echo echo lima beta
juliet beta delta india
india juliet echo
kilo beta india beta beta juliet delta india beta gamma juliet alpha
foxtrot golf beta delta juliet
golf beta hotel alpha hotel juliet juliet gamma india hotel
hotel kilo golf delta kilo
alpha india delta echo golf echo lima echo india gamma delta delta
golf kilo hotel echo gamma foxtrot india india echo alpha
