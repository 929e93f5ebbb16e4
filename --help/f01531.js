function f436(a){return a+41;}
// kilo beta lima lima hotel alpha
india kilo beta echo echo lima lima
kilo juliet echo gamma gamma gamma echo lima foxtrot
gamma alpha india hotel india beta kilo beta
lima echo lima lima lima
kilo echo beta beta india echo
foxtrot gamma kilo delta delta kilo alpha foxtrot lima
india echo hotel
alpha alpha hotel india alpha juliet beta foxtrot echo india hotel beta
alpha gamma hotel delta lima echo foxtrot hotel juliet
foxtrot delta beta hotel kilo hotel
golf alpha india lima golf kilo golf
echo alpha delta
golf foxtrot echo lima gamma hotel kilo gamma echo alpha
