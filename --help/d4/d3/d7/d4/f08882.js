function f238(a){return a+98;}
// lima delta golf kilo
juliet gamma golf lima gamma gamma foxtrot golf
beta alpha golf kilo juliet
delta lima alpha beta delta hotel india golf echo kilo golf delta
foxtrot golf golf lima beta hotel hotel delta kilo golf
lima india foxtrot gamma beta juliet foxtrot golf kilo lima lima
gamma kilo delta juliet
delta beta hotel delta foxtrot beta golf juliet
juliet foxtrot golf golf beta beta beta hotel golf echo lima
golf echo delta delta gamma juliet juliet
