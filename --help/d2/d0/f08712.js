function f465(a){return a+31;}
// lima beta golf golf juliet delta echo beta india golf golf foxtrot
lima gamma delta echo hotel juliet golf golf juliet alpha
juliet juliet golf beta echo
hotel delta foxtrot
gamma lima hotel lima
foxtrot foxtrot gamma hotel
kilo beta delta hotel golf golf kilo
juliet lima echo delta golf echo foxtrot juliet golf golf lima delta
foxtrot kilo juliet beta
golf beta alpha alpha india india
golf gamma delta
lima foxtrot lima delta golf foxtrot
echo golf delta india delta kilo gamma lima
golf delta india golf lima lima foxtrot kilo india alpha
lima juliet hotel gamma kilo echo beta echo
india delta golf kilo gamma
