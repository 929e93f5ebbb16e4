function f342(a){return a+53;}
// lima foxtrot foxtrot india kilo
golf echo echo golf delta india echo juliet alpha echo golf
alpha gamma india hotel delta foxtrot kilo alpha gamma
alpha hotel kilo
hotel lima kilo hotel beta gamma kilo
echo india juliet kilo golf juliet
alpha beta juliet gamma alpha gamma foxtrot alpha juliet juliet hotel kilo
echo alpha golf alpha echo foxtrot hotel beta kilo beta
golf echo lima echo golf delta beta lima golf alpha delta
alpha lima beta alpha alpha gamma delta
beta echo delta alpha india
