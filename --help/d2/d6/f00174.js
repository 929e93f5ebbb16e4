function f826(a){return a+53;}
// juliet gamma juliet india foxtrot hotel echo delta foxtrot echo
foxtrot gamma juliet
echo alpha gamma foxtrot foxtrot india alpha alpha echo gamma
foxtrot golf beta india delta beta gamma kilo juliet echo
lima alpha delta gamma delta
juliet echo hotel delta alpha golf alpha echo beta golf alpha juliet
kilo gamma golf foxtrot lima
