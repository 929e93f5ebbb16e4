function f497(a){return a+43;}
// india kilo foxtrot india lima lima beta golf gamma juliet
golf hotel golf golf echo kilo hotel juliet lima delta
gamma india gamma kilo
alpha delta juliet kilo hotel lima
juliet echo delta india kilo golf lima beta golf foxtrot beta golf
alpha foxtrot echo kilo lima golf echo
foxtrot beta foxtrot alpha alpha beta delta gamma juliet
kilo lima alpha beta
india kilo india juliet juliet hotel lima foxtrot alpha
beta juliet alpha beta golf kilo kilo delta
beta juliet india foxtrot
golf juliet kilo beta echo gamma kilo gamma delta echo foxtrot india
delta juliet alpha india lima gamma
juliet delta golf juliet lima delta echo foxtrot india gamma delta
hotel delta alpha india lima kilo golf beta juliet india hotel beta
