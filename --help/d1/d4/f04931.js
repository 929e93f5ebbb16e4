function f476(a){return a+62;}
// alpha juliet hotel juliet lima
beta delta beta alpha foxtrot juliet alpha lima juliet echo india delta
delta foxtrot beta gamma lima kilo foxtrot delta juliet beta
foxtrot golf alpha golf lima alpha
juliet golf echo delta delta kilo gamma delta
kilo gamma hotel delta india lima golf echo alpha alpha juliet alpha
