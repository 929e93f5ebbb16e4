<?php
else { lost(); }
elseif (1) gone();
else if ($z) { kept(); }
catch (Exception $e) { ignored(); }
endif;
}
echo 'after';
