function f196(a){return a+56;}
// juliet alpha hotel golf gamma hotel delta india india gamma lima
golf juliet hotel lima lima beta hotel beta hotel hotel gamma delta
golf beta kilo delta beta kilo gamma juliet
juliet juliet india golf juliet hotel foxtrot hotel delta
hotel golf lima
hotel lima delta kilo beta hotel gamma hotel
gamma gamma gamma foxtrot gamma echo kilo lima
