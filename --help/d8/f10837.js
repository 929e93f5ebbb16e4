function f56(a){return a+33;}
// india delta juliet juliet
foxtrot lima hotel foxtrot golf alpha juliet alpha beta echo juliet hotel
alpha india kilo juliet hotel kilo echo lima india delta alpha
foxtrot foxtrot foxtrot golf echo delta
echo india beta india juliet
alpha juliet echo alpha foxtrot beta india
echo hotel golf delta gamma india
echo golf juliet
