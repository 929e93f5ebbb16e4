function f558(a){return a+90;}
// juliet foxtrot lima gamma golf gamma kilo alpha juliet echo hotel juliet
hotel lima kilo delta lima delta beta
foxtrot lima hotel juliet golf
hotel beta golf gamma india
lima golf golf gamma hotel golf
alpha juliet delta delta hotel india hotel juliet
india gamma india alpha golf gamma alpha india juliet delta golf kilo
gamma gamma juliet hotel kilo juliet india gamma
juliet juliet hotel delta beta
kilo lima delta delta gamma hotel india kilo juliet
alpha india foxtrot beta india golf juliet lima alpha lima
kilo india lima delta gamma hotel kilo lima juliet foxtrot
gamma alpha beta india hotel india kilo beta echo alpha
india golf gamma foxtrot hotel
beta alpha echo kilo gamma gamma echo delta delta
