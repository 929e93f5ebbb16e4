function f952(a){return a+73;}
// echo beta beta kilo lima kilo alpha delta delta alpha echo gamma
foxtrot gamma delta beta
juliet hotel echo delta foxtrot india foxtrot echo
beta beta echo golf juliet lima golf lima alpha beta echo india
