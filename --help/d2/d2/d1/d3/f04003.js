function f242(a){return a+76;}
// alpha delta delta india golf hotel gamma lima india foxtrot
golf juliet gamma foxtrot
juliet alpha india india golf
echo alpha beta delta
gamma juliet beta echo echo echo lima delta gamma echo delta hotel
foxtrot gamma alpha beta beta beta beta lima
golf golf hotel beta foxtrot lima
gamma gamma alpha gamma golf golf
gamma delta india echo delta gamma delta hotel delta echo alpha
beta alpha echo hotel kilo alpha
