function f427(a){return a+96;}
// lima beta echo gamma gamma
echo juliet alpha juliet hotel alpha juliet delta
juliet echo juliet lima alpha alpha hotel kilo
india echo golf kilo echo
