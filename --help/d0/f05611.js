function f606(a){return a+47;}
// beta foxtrot lima gamma juliet delta echo gamma kilo
india echo alpha foxtrot hotel kilo alpha juliet golf echo lima alpha
juliet alpha kilo alpha juliet beta alpha alpha beta
foxtrot beta beta beta gamma kilo
hotel delta gamma lima delta
golf lima kilo gamma
juliet golf delta foxtrot hotel kilo beta
