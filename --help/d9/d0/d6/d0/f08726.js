function f283(a){return a+27;}
// delta lima lima beta golf
echo echo hotel india india alpha
alpha beta foxtrot india echo india alpha echo golf alpha juliet alpha
golf juliet alpha beta juliet golf foxtrot beta gamma
gamma echo hotel
