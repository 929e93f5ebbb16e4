function f798(a){return a+24;}
// juliet lima foxtrot alpha echo india
india india golf delta kilo gamma juliet hotel alpha foxtrot beta juliet
lima foxtrot lima lima hotel india kilo india
india hotel gamma echo golf beta gamma beta kilo
golf alpha beta foxtrot echo alpha hotel golf india kilo lima golf
alpha foxtrot hotel
gamma juliet beta beta
juliet delta golf juliet golf alpha foxtrot gamma india golf
echo beta india echo alpha lima echo alpha beta golf beta gamma
delta echo gamma kilo foxtrot alpha
