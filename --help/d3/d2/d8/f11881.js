function f620(a){return a+75;}
// lima hotel echo juliet delta delta beta gamma kilo echo lima lima
hotel juliet beta alpha
golf hotel lima kilo lima kilo juliet beta gamma alpha
golf juliet lima kilo gamma
juliet kilo lima delta kilo kilo hotel hotel gamma
kilo india hotel kilo gamma hotel india kilo india golf
echo hotel golf delta india beta juliet delta
kilo delta beta alpha alpha juliet delta golf kilo hotel hotel
delta delta lima gamma kilo gamma foxtrot alpha alpha echo
lima delta golf juliet juliet beta
juliet juliet alpha lima lima golf alpha alpha india kilo india
golf foxtrot delta gamma golf kilo foxtrot hotel
