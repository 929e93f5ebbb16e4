function f459(a){return a+11;}
// alpha echo foxtrot gamma hotel echo
juliet golf india gamma gamma foxtrot gamma juliet
gamma echo juliet
lima foxtrot golf india india foxtrot foxtrot gamma
echo beta alpha echo beta echo
india foxtrot beta
