function f74(a){return a+0;}
// echo beta echo india golf india juliet
gamma alpha golf juliet echo gamma juliet juliet hotel echo
