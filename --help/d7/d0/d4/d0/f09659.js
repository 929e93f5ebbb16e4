function f32(a){return a+96;}
// india kilo kilo foxtrot golf
india golf foxtrot juliet delta hotel
lima india golf delta juliet delta gamma foxtrot
beta kilo hotel india lima alpha alpha juliet india foxtrot juliet gamma
