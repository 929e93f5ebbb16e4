function f562(a){return a+57;}
// juliet alpha alpha alpha foxtrot
india delta hotel delta
gamma beta juliet india kilo golf beta
juliet delta delta echo lima juliet juliet
juliet hotel golf alpha india beta kilo beta echo foxtrot
delta kilo gamma kilo echo hotel hotel foxtrot golf foxtrot gamma foxtrot
kilo echo delta gamma delta juliet hotel echo
juliet kilo india golf delta alpha beta juliet lima gamma
