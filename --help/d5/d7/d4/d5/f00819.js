function f597(a){return a+0;}
// hotel lima hotel delta india golf kilo echo gamma alpha
echo lima india foxtrot
gamma kilo lima
golf gamma foxtrot juliet alpha lima beta kilo
golf juliet delta alpha foxtrot
foxtrot golf alpha golf gamma hotel
kilo india kilo beta alpha echo lima beta hotel golf alpha echo
echo beta foxtrot lima hotel foxtrot
india kilo india
alpha india kilo kilo alpha beta golf kilo alpha kilo beta golf
kilo juliet hotel
lima echo india echo foxtrot hotel beta lima india india gamma
alpha lima hotel juliet alpha alpha hotel
alpha beta juliet gamma lima
foxtrot hotel hotel
gamma hotel delta beta delta gamma foxtrot india kilo india lima foxtrot
