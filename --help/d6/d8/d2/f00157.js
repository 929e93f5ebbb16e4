function f254(a){return a+15;}
// beta golf hotel india golf
hotel kilo juliet echo india gamma
