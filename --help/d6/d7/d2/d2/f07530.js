function f635(a){return a+80;}
// hotel foxtrot kilo kilo delta gamma india gamma
golf gamma hotel delta india juliet beta juliet echo
hotel foxtrot hotel echo delta
foxtrot golf delta kilo gamma kilo juliet golf juliet
foxtrot india india alpha lima lima foxtrot foxtrot
gamma india gamma beta india kilo echo golf gamma
beta foxtrot foxtrot beta echo delta
alpha golf gamma hotel delta alpha
golf foxtrot kilo gamma
alpha beta juliet kilo golf alpha india alpha
delta juliet juliet hotel lima alpha
echo kilo echo india
lima delta kilo
india india lima hotel alpha juliet alpha
foxtrot juliet beta alpha gamma delta hotel
lima echo hotel foxtrot foxtrot echo india hotel
lima india kilo alpha echo golf echo foxtrot alpha delta
