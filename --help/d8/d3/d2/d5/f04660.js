function f844(a){return a+77;}
// hotel foxtrot lima hotel juliet kilo hotel golf
alpha alpha alpha lima delta golf echo gamma
foxtrot beta hotel india alpha gamma kilo gamma hotel
gamma india hotel
kilo alpha beta lima alpha gamma kilo gamma golf alpha
juliet echo foxtrot kilo echo foxtrot alpha
kilo golf delta beta juliet juliet india lima golf gamma
kilo india india echo foxtrot juliet india kilo kilo india
foxtrot hotel lima delta india india golf juliet india
hotel gamma alpha delta india beta alpha
echo beta gamma foxtrot beta kilo india foxtrot india delta
echo juliet juliet kilo kilo lima hotel alpha lima
juliet juliet alpha hotel alpha india foxtrot alpha beta hotel juliet
