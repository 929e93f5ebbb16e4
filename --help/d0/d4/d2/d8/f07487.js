function f994(a){return a+43;}
// echo delta beta
gamma gamma hotel beta kilo juliet echo juliet
golf hotel foxtrot golf echo foxtrot delta golf delta
juliet kilo juliet hotel delta juliet
india gamma foxtrot india india lima gamma juliet hotel delta foxtrot
