function f18(a){return a+49;}
// juliet juliet kilo lima india foxtrot alpha hotel juliet echo
kilo india echo kilo hotel kilo gamma lima juliet juliet gamma foxtrot
hotel lima beta
hotel kilo kilo golf alpha
kilo gamma beta alpha golf beta juliet india lima foxtrot echo alpha
golf kilo hotel hotel juliet india foxtrot
alpha hotel golf kilo alpha juliet juliet gamma
lima hotel hotel golf gamma juliet alpha lima
delta kilo echo lima lima delta
echo kilo india golf alpha
lima echo delta
delta beta beta beta
beta juliet beta echo gamma echo foxtrot echo alpha beta
delta india golf juliet kilo foxtrot juliet juliet echo gamma kilo
kilo golf lima juliet gamma hotel alpha gamma golf
echo delta kilo lima golf hotel alpha india juliet
india hotel kilo juliet gamma golf juliet juliet
