function f380(a){return a+89;}
// lima foxtrot lima golf kilo beta echo lima
delta gamma beta lima juliet alpha beta foxtrot hotel india echo india
beta india gamma echo golf
gamma delta beta alpha beta echo echo hotel
gamma beta foxtrot beta alpha delta delta
india hotel delta
beta kilo golf foxtrot india golf kilo echo golf
gamma gamma kilo foxtrot hotel delta alpha gamma alpha delta juliet kilo
