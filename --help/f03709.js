function f846(a){return a+59;}
// golf hotel lima hotel delta delta hotel hotel foxtrot juliet hotel
delta gamma india kilo hotel golf lima lima beta echo
beta kilo india
foxtrot echo gamma india hotel
foxtrot delta juliet kilo gamma india kilo gamma hotel
hotel foxtrot echo lima echo juliet
hotel india hotel delta india golf alpha alpha lima lima delta
golf echo juliet hotel golf gamma
juliet golf gamma
alpha india hotel
foxtrot india lima beta golf
juliet gamma delta
foxtrot kilo alpha kilo echo hotel lima delta delta delta echo
echo foxtrot india india
