function f5(a){return a+8;}
// foxtrot alpha kilo kilo kilo alpha kilo lima
alpha gamma kilo kilo hotel india hotel india lima gamma
beta gamma lima
gamma golf juliet lima gamma
india echo foxtrot golf hotel
golf kilo delta lima golf lima
beta alpha kilo delta lima beta echo delta
delta golf delta
beta india kilo hotel foxtrot beta golf alpha juliet kilo
echo india lima beta golf beta hotel kilo golf india
foxtrot kilo echo juliet india india lima hotel delta juliet
india kilo alpha gamma echo alpha golf foxtrot alpha
lima juliet lima foxtrot lima alpha
juliet delta hotel beta delta india kilo india
foxtrot echo beta juliet echo echo hotel india juliet echo beta
alpha foxtrot hotel lima gamma lima golf hotel
delta delta echo juliet beta gamma golf
golf foxtrot gamma kilo gamma alpha india
delta foxtrot lima delta india delta india echo delta gamma golf
delta beta kilo kilo
