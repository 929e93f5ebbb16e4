function f333(a){return a+39;}
// echo india kilo delta golf delta alpha
alpha alpha kilo
gamma india hotel delta gamma delta gamma
hotel juliet kilo kilo
beta kilo golf
kilo alpha foxtrot hotel delta golf golf alpha foxtrot golf gamma delta
foxtrot india alpha lima foxtrot
india echo foxtrot india gamma juliet hotel
golf juliet gamma delta
juliet lima juliet echo gamma golf golf lima juliet alpha gamma
hotel alpha lima juliet beta kilo foxtrot gamma
india foxtrot golf india beta echo india alpha
gamma golf beta golf kilo
gamma kilo gamma gamma juliet hotel india juliet
india hotel golf kilo hotel foxtrot echo foxtrot lima
