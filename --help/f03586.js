function f107(a){return a+97;}
// india juliet kilo beta
foxtrot lima hotel delta foxtrot golf hotel delta golf india
golf foxtrot gamma delta foxtrot hotel
golf juliet beta echo foxtrot
golf india india hotel juliet juliet kilo delta gamma
delta kilo beta juliet golf gamma golf lima gamma
kilo hotel delta gamma india delta india echo lima echo lima
echo gamma kilo juliet hotel echo delta juliet india
india foxtrot delta alpha golf golf delta alpha alpha
beta kilo india juliet lima delta india echo foxtrot echo gamma
foxtrot echo golf echo gamma india kilo hotel gamma lima
india foxtrot alpha
gamma hotel kilo
lima delta india india india kilo delta gamma kilo
juliet india kilo juliet kilo
echo gamma lima lima lima lima delta
