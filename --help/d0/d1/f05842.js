function f826(a){return a+98;}
// golf juliet alpha echo juliet hotel india kilo golf
juliet alpha echo gamma gamma hotel
beta golf lima india india delta lima beta
juliet foxtrot lima beta india beta gamma kilo echo golf echo kilo
echo kilo hotel delta lima lima lima kilo
foxtrot beta foxtrot gamma beta foxtrot golf
gamma golf delta india golf delta hotel
